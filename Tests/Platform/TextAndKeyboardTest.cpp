// Masked fields and keyboard order read from interface files, secrets wiped
// when their window closes, literal argument substitution in translations,
// and the headless text measure.
#include <gtest/gtest.h>

#include "Bundle/TextArguments.h"
#include "Interface/InterfaceDocument.h"
#include "PlatformMatchers.h"
#include "Toolkit/TextField.h"
#include "Toolkit/TextMeasure.h"
#include "Toolkit/Window.h"

namespace platform {
namespace {

using qrk::test::Made;

// Three line edits with tags, one masked by its echo mode, and a tab order naming all three by
// their widget names.
constexpr char kLoginWindow[] = R"(<ui version="4.0"><widget class="QDialog" name="LoginWindow">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>120</height></rect></property>
  <widget class="QLineEdit" name="UserField"><property name="tag" stdset="0"><number>4006</number></property></widget>
  <widget class="QLineEdit" name="PasswordField">
    <property name="tag" stdset="0"><number>4008</number></property>
    <property name="echoMode"><enum>QLineEdit::Password</enum></property>
  </widget>
  <widget class="QLineEdit" name="AccountField"><property name="tag" stdset="0"><number>4017</number></property></widget>
</widget>
<tabstops><tabstop>UserField</tabstop><tabstop>PasswordField</tabstop><tabstop>AccountField</tabstop></tabstops>
</ui>)";

TEST(TextAndKeyboardTest, MaskedFieldsAndKeyboardOrderComeFromTheFile) {
  std::string error;
  auto doc = InterfaceDocument::loadFromString(kLoginWindow, ".", &error);
  ASSERT_THAT(doc, Made(error));
  auto* user = dynamic_cast<TextField*>(doc->viewNamed("UserField"));
  auto* password = dynamic_cast<TextField*>(doc->viewNamed("PasswordField"));
  auto* account = dynamic_cast<TextField*>(doc->viewNamed("AccountField"));
  ASSERT_TRUE(user && password && account);
  EXPECT_FALSE(user->isSecure());
  EXPECT_TRUE(password->isSecure());
  // nextKeyView follows the tabstops list, and the last field leads back to the first.
  EXPECT_EQ(user->nextKeyView(), password);
  EXPECT_EQ(password->nextKeyView(), account);
  EXPECT_EQ(account->nextKeyView(), user) << "Tab cycles";

  password->setStringValue("pä55");
  user->setStringValue("alice");
  EXPECT_EQ(password->stringValue(), "pä55") << "the plug-in still reads what was typed";
  // Only what is displayed is masked; "pä55" is four characters, so four bullets, though its UTF-8
  // is five bytes.
  EXPECT_EQ(password->displayString(), "\u2022\u2022\u2022\u2022") << "one bullet per character, never the text";
  Window* window = doc->rootWindow();
  window->makeKeyAndOrderFront();
  // Closing the window clears masked fields only; the plain user field keeps its text.
  window->close();
  EXPECT_EQ(password->stringValue(), "") << "a secret does not outlive its window";
  EXPECT_EQ(user->stringValue(), "alice");
}

TEST(TextAndKeyboardTest, BadMaskAndTabStopsAreReported) {
  std::string text = kLoginWindow;
  std::string error;
  std::string unknown = text;
  // 19 is the length of "QLineEdit::Password", so only the enum value is swapped for an unknown
  // one.
  unknown.replace(unknown.find("QLineEdit::Password"), 19, "QLineEdit::Sideways");
  EXPECT_EQ(InterfaceDocument::loadFromString(unknown, ".", &error), nullptr);
  EXPECT_NE(error.find("echoMode"), std::string::npos) << error;
  std::string missing = text;
  // 21 is the length of "<tabstop>AccountField", so the third tab stop names a widget that does
  // not exist.
  missing.replace(missing.find("<tabstop>AccountField"), 21, "<tabstop>NoSuchField");
  EXPECT_EQ(InterfaceDocument::loadFromString(missing, ".", &error), nullptr);
  EXPECT_NE(error.find("NoSuchField"), std::string::npos) << error;
}

// Formats are filled by copying argument text in, never by running a printf-style formatter.
TEST(TextAndKeyboardTest, ArgumentsAreSubstitutedLiterally) {
  struct Case {
    const char* format;
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {"%d of %@", {"3", "ten"}, "3 of ten"},
      {"%2$@ before %1$@", {"a", "b"}, "b before a"},
      {"100% sure, %s", {"x"}, "100% sure, x"},
      {"%%d stays %d", {"7"}, "%d stays 7"},
      {"%@ and %@ and %@", {"one"}, "one and %@ and %@"},  // never reads a missing argument
      {"%n%x%p%", {"a"}, "%n%x%p%"},                       // unknown conversions are text
      {"%ld items, %llu bytes", {"2", "9"}, "2 items, 9 bytes"},
      {"%@", {"%d %@"}, "%d %@"},  // an argument is not read again
      {"%9$@", {"a"}, "%9$@"},
  };
  // Numbered forms pick arguments by position; length modifiers such as ld and llu are accepted; a
  // "%%" becomes "%"; an inserted argument is not scanned again.
  for (const Case& c : cases) EXPECT_EQ(SubstituteArguments(c.format, c.arguments), c.expected) << c.format;
  // Only the first occurrence of the marker is replaced; without one the text is returned
  // unchanged.
  EXPECT_EQ(ReplaceFirstMarker("at least [n] digits, [n]", "[n]", "4"), "at least 4 digits, [n]");
  EXPECT_EQ(ReplaceFirstMarker("no marker", "[n]", "4"), "no marker");
}

TEST(TextAndKeyboardTest, HeadlessWidthIsFixedAndTheRendererCanReplaceIt) {
  // Headless, each character takes 0.6 of the font size, 13 by default: 6 × 0.6 × 13 = 46.8 for
  // "Staple"; each of the three wide characters takes the full size, 10.
  EXPECT_DOUBLE_EQ(TextWidth("Staple"), 6 * 0.6 * 13);
  EXPECT_DOUBLE_EQ(TextWidth("日本語", 10), 30);
  EXPECT_DOUBLE_EQ(TextWidth("e\u0301", 10), 6) << "a combining accent takes no room";
  EXPECT_DOUBLE_EQ(TextWidth("\xff", 10), 6) << "a stray byte counts as one character";
  // The replacement measure ignores the size and returns the byte count.
  SetTextMeasure([](std::string_view text, double) { return static_cast<double>(text.size()); });
  EXPECT_DOUBLE_EQ(TextWidth("abc"), 3);
  // An empty function restores the headless measure: "abc" at size 10 is 3 × 0.6 × 10 = 18.
  SetTextMeasure({});
  EXPECT_DOUBLE_EQ(TextWidth("abc", 10), 18);
}

}  // namespace
}  // namespace platform
