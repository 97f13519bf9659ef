#pragma once

// The toolkit's own words (the file dialogs, its message boxes, the menus of text fields) in
// Polish, as the program's are, from the translations Debian ships; English where those are not
// installed. Once the application exists.
void install_toolkit_words();
