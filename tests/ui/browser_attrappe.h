#pragma once
// Takes the place of the desktop's browser for file: URLs (QDesktopServices::setUrlHandler).

#include <QList>
#include <QObject>
#include <QUrl>

class BrowserAttrappe : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> geoeffnet;
    Q_INVOKABLE void oeffne(const QUrl& url) { geoeffnet << url; }
};
