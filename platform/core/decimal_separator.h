#pragma once

// The user's decimal separator: the locale's (LC_ALL, then LC_NUMERIC, then LANG) when it is a
// single character, "." otherwise or when the locale cannot be read.
char decimal_separator();

// Reads the locale again; called when the system announces a change of its settings.
void reread_decimal_separator();

// The separator of the named locale, "." when it is unknown or longer than one character.
char locale_decimal_separator(const char* locale_name);
