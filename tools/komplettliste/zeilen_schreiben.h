#pragma once
// The rows of every option as the window shows them, as a table for the picture build's check of
// what a drawing's labels name: one line per option, tab-separated (UTF-8):
//   title  option  picture key  row label ...
// with the labels of its input, constant and result rows (hints are no quantities).

#include <QByteArray>
#include <vector>

#include "tools/komplettliste/formelliste.h"

QByteArray schreibe_zeilen(const std::vector<FachEintrag>& faecher);
