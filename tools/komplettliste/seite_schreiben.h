#pragma once
// The complete formula list as one self-contained German HTML page: a table of contents, then each
// subject with its titles, each title with its options, their pictures and rows. What stands below
// the first screen the page's own script builds after the first paint, from a comment in each
// subject's section.

#include <QByteArray>
#include <vector>

#include "tools/komplettliste/formelliste.h"

class Bildvorrat;

// The page marks itself as this program's with <meta name="generator" content="Numarel VERSION,
// Stand HASH">, the hash taken over the rest of the page, so that an installer can tell its own
// copies, old or current, from a user's file of the same name.
QByteArray schreibe_seite(const std::vector<FachEintrag>& faecher, Bildvorrat& bilder,
                          const QString& version);
