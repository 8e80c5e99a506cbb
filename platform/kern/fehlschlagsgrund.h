#pragma once
// Why a save or a keeping beside failed, in the user's words: the one text for an errno, which the
// window's line and stderr both say, so that neither tells it otherwise.

#include <QString>

// The reason `fehler` (an errno) gives for `pfad`, as one sentence: where a folder is to blame, the folder
// a save of `pfad` writes in.
QString grund_des_fehlschlags(int fehler, const QString& pfad);
