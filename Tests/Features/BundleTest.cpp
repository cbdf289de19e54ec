// The bundle as the host loads it: its library exports the principal
// class's entry and nothing of the class library or the common library, so
// that both plug-ins can live in one process; its Info.plist names that
// class.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"

namespace {

TEST(FeaturesBundle, ExportsOnlyItsEntry) {
  const std::string library = std::string(FEATURES_BUNDLE) + "/Contents/Linux/Features.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  const platform::PlistValue* principal =
      features::test::FeaturesBundle()->objectForInfoDictionaryKey("NSPrincipalClass");
  ASSERT_TRUE(principal && principal->asString());
  EXPECT_NE(dlsym(handle, ("QRKPrincipalClass_" + *principal->asString()).c_str()), nullptr);
  for (const char* hidden : {"_Z18ThisPlugInIdentityv", "_Z14GetAppClientIDv", "_Z18CheckPPDKeyIsExistP9ppd_file_sPKc",
                             "kFeaturesPlugInIdentity"}) {
    EXPECT_EQ(dlsym(handle, hidden), nullptr) << hidden;
  }
  dlclose(handle);
}

}  // namespace
