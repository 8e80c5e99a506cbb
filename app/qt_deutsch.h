#pragma once
// Qt's own dialogs (printing, file and message texts Qt supplies) speak German, as every other
// text the user reads.

// Installs Qt's German translations from the system's Qt translation folder; false when they are
// not installed (Qt's English texts then stay).
bool lade_qt_deutsch();
