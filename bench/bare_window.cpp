// The floor for a Qt Widgets program: a window with the same eight controls, sizes and
// fonts as ZOL's, and no logic of its own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QFont boldFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFont(boldFont(7.8));
    window.setFixedSize(369, 138);
    new QPushButton(QStringLiteral("E&xit"), &window);
    new QPushButton(QStringLiteral("&Compute"), &window);
    new QLineEdit(QStringLiteral("12/31/2027"), &window);
    new QLineEdit(QStringLiteral("6"), &window);
    new QLabel(QStringLiteral("Last Date"), &window);
    new QLabel(QStringLiteral("Days/Week"), &window);
    for (const char* text : {" ZOL  =  341 days ", " Work =  293 days "})
        new QLabel(QString::fromLatin1(text), &window);
    const QRect places[] = {{288, 92, 65, 33}, {216, 92, 65, 33}, {16, 104, 81, 19}, {104, 104, 65, 19},
                            {16, 88, 65, 17},  {104, 88, 73, 17}, {155, 16, 150, 24}, {153, 48, 150, 24}};
    const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i]->setGeometry(places[i]);
    for (qsizetype i = 6; i < children.size(); ++i)
        children[i]->setFont(boldFont(13.8));
    window.show();
    return QApplication::exec();
}
