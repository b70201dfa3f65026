// Qt's floor without widgets: QGuiApplication and one raster window of ZOL's size.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class GreyWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(192, 192, 192)); }
};

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    GreyWindow window;
    window.setTitle(QStringLiteral("floor"));
    window.resize(369, 138);
    window.show();
    return QGuiApplication::exec();
}
