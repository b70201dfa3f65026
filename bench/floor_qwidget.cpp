// Qt Widgets' floor: QApplication and one empty widget of ZOL's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(369, 138);
    window.show();
    return QApplication::exec();
}
