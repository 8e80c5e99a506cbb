#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QString::fromUtf8("Numarel 1.0 - Mit uns können Sie Rechnen !"));
    fenster.resize(1024, 768);
    fenster.show();
    return app.exec();
}
