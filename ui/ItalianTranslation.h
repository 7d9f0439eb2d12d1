#pragma once

// Loads Qt's own Italian texts (context menus, the message box's buttons, key names) from the
// translations installed with Qt, whatever the desktop's language. Returns false when they are
// not installed; the window then shows Qt's English texts.
bool installItalianTranslation();
