#pragma once

class QAbstractButton;

// A section's title reads as a page tab, as a tab bar's does: its name, selected while its page
// is shown, and pressed to show it.
void MarkAsPageTab(QAbstractButton* title);
