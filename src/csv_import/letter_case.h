#pragma once
// Upper-casing one Unicode letter without the C library's locales: channel names become the same
// mnemonics on every machine, whether or not it has a UTF-8 locale installed.

namespace strata {

// The simple upper-case mapping of Unicode 14 (UnicodeData.txt, one code point to one): 'a' ->
// 'A', U+00E9 é -> U+00C9 É, U+03B3 γ -> U+0393 Γ, U+0436 ж -> U+0416 Ж, U+00B5 µ -> U+039C Μ.
// Letters whose upper case is longer than one character (ß) and everything else stay as they are.
char32_t simple_upper_case(char32_t point);

}  // namespace strata
