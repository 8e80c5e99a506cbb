#pragma once
// Dialog units of a template font, computed as the original dialog manager computed them: the
// horizontal base is the rounded average width of "A".."Z" and "a".."z", the vertical base the
// font's cell height as the original desktop reports it; a horizontal unit is a quarter of the
// one, a vertical unit an eighth of the other.

#include <QRect>
#include <QString>

class DialogEinheiten {
  public:
    DialogEinheiten(const QString& face, int punkte);
    DialogEinheiten(int basis_x, int basis_y) : basis_x_(basis_x), basis_y_(basis_y) {}

    int basis_x() const { return basis_x_; }
    int basis_y() const { return basis_y_; }

    int x(int einheiten) const;
    int y(int einheiten) const;
    QRect rechteck(int links, int oben, int breite, int hoehe) const;

  private:
    int basis_x_ = 6;
    int basis_y_ = 13;
};
