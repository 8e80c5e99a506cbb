#pragma once
// Tells the picture key of the bitmap the window shows: the window keeps only the bitmap, so it is
// compared with the bitmap of every key of the three libraries.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <vector>

class Form1_Numarel;

class Bildkennung {
  public:
    explicit Bildkennung(Form1_Numarel& f);

    // The key whose bitmap is `gezeigt`, empty when there is none. Several keys may share one bitmap;
    // then the key of the group's own family is taken, the option's own number first: the routine
    // "formel_m_5" showing option 2 prefers m_5_2, then any m_5_..., then the first in table order.
    QString schluessel_von(const QImage& gezeigt, const QString& routine, int option) const;

  private:
    struct Eintrag {
        QString schluessel;
        QImage bild;
    };
    std::vector<Eintrag> eintraege_;
    QHash<QByteArray, std::vector<int>> nach_inhalt_;
};
