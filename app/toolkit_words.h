#pragma once

// The toolkit's own words (the file dialogs, its message boxes, the menus of text fields) in the
// program's language, from the translations Debian ships; English where those are not installed.
// Once the application exists and the language is chosen.
void install_toolkit_words();
