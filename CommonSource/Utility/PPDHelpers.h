// Reading options, choices and attributes of the printer's PPD.
#pragma once

#include <cups/ppd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// 1 when the PPD has the option.
int CheckPPDKeyIsExist(ppd_file_t* ppd, const char* keyword);

// 1 when the PPD has an attribute of that name (the name cut to 19 bytes).
int CDFKeyExist(ppd_file_t* ppd, const char* name);

// The option's default choice as UTF-8 text, none when the option is
// missing. Answers 0, or -50 without `out`.
int GetUIDefaultFromPPD(ppd_file_t* ppd, const char* keyword, std::optional<std::string>* out);

// The option's translated text read in the PPD's encoding (UTF-8 when the
// PPD names none: the reader has converted it already), none when the
// option is missing or its text does not convert. Answers 0, or -50
// without `out`.
int GetUITitleFromPPD(ppd_file_t* ppd, const char* keyword, std::optional<std::string>* out);

// Index of the marked choice of `keyword` in `option`, else of the option's
// default choice, else -1.
int GetIndexOfMarkedOptionWithKey(const ppd_option_t* option, ppd_file_t* ppd, const char* keyword);

// The keyword with its first two characters replaced by the brand prefix of
// the PPD's Manufacturer: "QW" keeps "QW", "Varnel" gives "VL", "Dovra"
// gives "QR"; another or no manufacturer, or a keyword shorter than two
// characters, leaves it unchanged ("QRTrimming" with "QW" is "QWTrimming").
std::string FixPPDKeywordAccordingToType(ppd_file_t* ppd, const char* keyword);

// The digits of the option's default choice (its first 255 bytes) read as
// an integer; -1 when the option is missing.
int GetPWMiniIntValueFromPPD(ppd_file_t* ppd, const char* keyword);

// The attribute's value read in the PPD's encoding, and the digits among its
// first 3 characters read as an integer; 0 when missing.
int GetMBMaxNumberFromPPD(ppd_file_t* ppd, const char* name);

// The decimal digits among the first `count` bytes of `text` (up to its
// NUL) read as one integer; 0 when there are none; INT_MAX when they stand
// for a larger number.
int getIntFromString(const char* text, int count);

// A new list with one choice object per choice of the option, in PPD order;
// none for no option. Choice::choiceWithChoice(const ppd_choice_t*) makes
// each object (the dialog class library's choice class).
template <class Choice>
auto ArrayFromPPDOption(const ppd_option_t* option)
    -> std::optional<std::vector<decltype(Choice::choiceWithChoice(std::declval<const ppd_choice_t*>()))>> {
  using Object = decltype(Choice::choiceWithChoice(std::declval<const ppd_choice_t*>()));
  if (option == nullptr) return std::nullopt;
  std::vector<Object> choices;
  choices.reserve(static_cast<size_t>(option->num_choices > 0 ? option->num_choices : 0));
  for (int i = 0; i < option->num_choices; ++i) choices.push_back(Choice::choiceWithChoice(&option->choices[i]));
  return choices;
}
