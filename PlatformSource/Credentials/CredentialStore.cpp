// Secret Service items through libsecret, loaded on the first request: a
// command that touches no password never loads it, nor the session-bus
// libraries it brings (a print server has neither keyring nor session).
#include "Credentials/CredentialStore.h"

#include <dlfcn.h>
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

#include "Credentials/CredentialError.h"
#include "Preferences/Preferences.h"
#include "PropertyList/PropertyList.h"
#include "System/SystemInfo.h"

namespace platform {
namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {"com.kelvarion.qrk.RememberedPassword",
                                      SECRET_SCHEMA_NONE,
                                      {
                                          {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"host", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                      },
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// Why no keyring can be reached, or empty: the Secret Service is on the
// session bus, which is found as the bus library finds it (the address in
// the environment, the user's runtime folder, or started for an X display).
// Without one, asking would only load the libraries to be told so.
std::string NoSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return {};
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) {
    return {};
  }
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return {};
  return "no session bus, so no keyring (DBUS_SESSION_BUS_ADDRESS is not set)";
}

// The keyring library's functions, or why it could not be loaded.
struct SecretLibrary {
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_clear_sync) clear = nullptr;
  decltype(&secret_password_free) free = nullptr;
  decltype(&g_error_free) freeError = nullptr;
  std::string problem;
};

const SecretLibrary& Secrets() {
  static const SecretLibrary library = [] {
    SecretLibrary loaded;
    void* handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      loaded.problem = std::string("the keyring library cannot be loaded: ") + dlerror();
      return loaded;
    }
    bool complete = true;
    auto find = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      complete = complete && function != nullptr;
    };
    find(loaded.store, "secret_password_store_sync");
    find(loaded.lookup, "secret_password_lookup_sync");
    find(loaded.clear, "secret_password_clear_sync");
    find(loaded.free, "secret_password_free");
    find(loaded.freeError, "g_error_free");
    if (!complete) loaded.problem = "the keyring library lacks a function this driver needs";
    return loaded;
  }();
  return library;
}

std::string& LastError() {
  static std::string error;
  return error;
}

// The refusal that ends all asking until ForgetKeyringRefusal; empty while
// none stands.
std::string& Refusal() {
  static std::string refusal;
  return refusal;
}

CredentialRequests& Requests() {
  static CredentialRequests requests;
  return requests;
}

std::function<void()>& WaitHook() {
  static std::function<void()> hook;
  return hook;
}

// Runs the call on a thread of its own while this thread waits, calling the
// wait hook meanwhile.
template <class Call>
auto OffThisThread(Call&& call) -> decltype(call()) {
  std::packaged_task<decltype(call())()> task(std::forward<Call>(call));
  auto answer = task.get_future();
  std::thread worker(std::move(task));
  if (const auto& hook = WaitHook()) {
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) hook();
  }
  worker.join();
  return answer.get();
}

// The item attributes of a domain and key; false for an unknown domain.
struct Attributes {
  std::string application;
  std::string user;
  std::string host;
  std::string key;
};

bool MakeAttributes(std::string_view key, std::string_view applicationID, std::string_view userName,
                    std::string_view hostName, Attributes* out) {
  if (key.empty() || !IsValidUtf8(key) || key.find('\0') != std::string_view::npos) return false;
  // A keyring is one user's: passwords for every user go to the shared file.
  if (userName != kCFPreferencesCurrentUser) return false;
  // The preference file of the same domain stands for the domain's name.
  if (!PreferencesFile(applicationID, userName, hostName)) return false;
  out->application = std::string(applicationID);
  out->user = "current";
  out->host = hostName == kCFPreferencesCurrentHost ? HostName() : "";
  out->key = std::string(key);
  return true;
}

CredentialStatus Fail(GError* error) {
  LastError() = error && error->message ? error->message : "Secret Service unavailable";
  if (error) Secrets().freeError(error);
  Refusal() = LastError();
  return CredentialStatus::Unavailable;
}

// Answers Unavailable, without asking, once the service has refused, or
// when there is no session bus or no keyring library.
bool RefusedBefore() {
  if (Refusal().empty()) Refusal() = NoSessionBus();
  if (Refusal().empty()) Refusal() = Secrets().problem;
  if (Refusal().empty()) return false;
  LastError() = Refusal();
  return true;
}

CredentialStatus BadInput() {
  LastError() = "not a current-user preferences domain, or text that is not UTF-8";
  return CredentialStatus::BadInput;
}

}  // namespace

CredentialStatus StoreCredential(std::string_view key, std::string_view secret, std::string_view applicationID,
                                 std::string_view userName, std::string_view hostName) {
  Attributes a;
  if (!MakeAttributes(key, applicationID, userName, hostName, &a) || !IsValidUtf8(secret) ||
      secret.find('\0') != std::string_view::npos) {
    return BadInput();
  }
  if (RefusedBefore()) return CredentialStatus::Unavailable;
  ++Requests().stores;
  std::string text(secret);
  std::string label = "Printer driver: " + a.key;
  GError* error = nullptr;
  const gboolean stored = OffThisThread([&] {
    return Secrets().store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, &error,
                           "application", a.application.c_str(), "user", a.user.c_str(), "host", a.host.c_str(), "key",
                           a.key.c_str(), nullptr);
  });
  WipeSecret(text);
  if (!stored) return Fail(error);
  return CredentialStatus::Ok;
}

CredentialStatus LookupCredential(std::string_view key, std::string* secret, std::string_view applicationID,
                                  std::string_view userName, std::string_view hostName) {
  if (!secret) return BadInput();
  WipeSecret(*secret);
  Attributes a;
  if (!MakeAttributes(key, applicationID, userName, hostName, &a)) return BadInput();
  if (RefusedBefore()) return CredentialStatus::Unavailable;
  ++Requests().lookups;
  GError* error = nullptr;
  gchar* found = OffThisThread([&] {
    return Secrets().lookup(Schema(), nullptr, &error, "application", a.application.c_str(), "user", a.user.c_str(),
                            "host", a.host.c_str(), "key", a.key.c_str(), nullptr);
  });
  if (error) {
    Secrets().free(found);
    return Fail(error);
  }
  if (!found) return CredentialStatus::NotFound;
  secret->assign(found);
  Secrets().free(found);  // wipes the service's copy
  return CredentialStatus::Ok;
}

CredentialStatus RemoveCredential(std::string_view key, std::string_view applicationID, std::string_view userName,
                                  std::string_view hostName) {
  Attributes a;
  if (!MakeAttributes(key, applicationID, userName, hostName, &a)) return BadInput();
  if (RefusedBefore()) return CredentialStatus::Unavailable;
  ++Requests().removals;
  GError* error = nullptr;
  OffThisThread([&] {
    return Secrets().clear(Schema(), nullptr, &error, "application", a.application.c_str(), "user", a.user.c_str(),
                           "host", a.host.c_str(), "key", a.key.c_str(), nullptr);
  });
  if (error) return Fail(error);
  return CredentialStatus::Ok;
}

std::string CredentialLastError() { return LastError(); }

void ForgetKeyringRefusal() { Refusal().clear(); }

CredentialRequests CredentialRequestCount() { return Requests(); }

void SetCredentialWaitHook(std::function<void()> whileWaiting) { WaitHook() = std::move(whileWaiting); }

void internal::SetCredentialLastError(std::string reason) { LastError() = std::move(reason); }

bool ClaimNotStoredNotice() {
  static std::atomic<bool> claimed{false};
  return !claimed.exchange(true);
}

void WipeSecret(std::string& secret) {
  volatile char* bytes = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
  secret.clear();
}

}  // namespace platform
