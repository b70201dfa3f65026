#include "window/zol.hpp"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <utility>
#include <variant>

#include "daycount/day_count.hpp"
#include "runtime/local_date.hpp"
#include "startup/startup_plan.hpp"
#include "startup/usage_message.hpp"
#include "window/centring.hpp"

// The icon as XPM source: read by Qt's own parser, without looking for image plugins.
#include "window/icons/zol.xpm"

namespace {

// The layout is designed in twips; at 96 dpi a device-independent pixel is 15 twips.
constexpr int px(int twips) { return (twips + 7) / 15; }
QRect designRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

const QColor designGrey(192, 192, 192);
constexpr int enterKeyCode = 13;

QFont designFont(qreal pointSize)
{
    QFont font;
    // Liberation Sans stands in where the designed face is missing; its widths are close.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

void paint(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
           QPalette::ColorRole textRole, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignCenter);
    paint(box, QPalette::Base, designGrey, QPalette::Text, Qt::black);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(true);  // Enter on the focused button clicks it, like Space
    return button;
}

// The key code as event procedures see it: 13 for either Enter key.
std::int16_t keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return enterKeyCode;
    return key > 0 && key < 0x8000 ? static_cast<std::int16_t>(key) : 0;
}

// Shift, Ctrl and Alt as the bits 1, 2 and 4.
int shiftStateOf(const QKeyEvent& event)
{
    const auto modifiers = event.modifiers();
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

ZolPlatform ZolPlatform::desktop()
{
    return ZolPlatform{
        .today = runtime::localDate,
        .showMessage =
            [](QWidget* parent, const Message& message) {
                QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, parent);
                box.setTextFormat(Qt::PlainText);  // user text is never read as markup
                box.exec();
            },
    };
}

zol::zol(std::string argumentText, ZolPlatform platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      argumentText_(std::move(argumentText)),
      platform_(std::move(platform))
{
    setObjectName(QStringLiteral("zol"));
    setWindowTitle(QStringLiteral("ZOL"));
    setWindowIcon(QIcon(QPixmap(zol_icon)));
    setFont(designFont(7.8));
    paint(this, QPalette::Window, designGrey, QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    setFixedSize(px(5532), px(2064));
    move(px(4908), px(2076));

    // Created in tab order, so that the focus moves Exit, last date, days per week, Compute.
    Command1 = makeButton(this, "Command1", tr("E&xit"), designRect(4320, 1380, 975, 495));
    label1_[0] = makeLabel(this, "Label1", QStringLiteral(" ZOL "), designRect(2325, 240, 885, 360));
    Text1 = makeTextBox(this, "Text1", QStringLiteral("8/16/1996"), designRect(240, 1560, 1215, 285));
    label1_[1] = makeLabel(this, "Label1", QStringLiteral(" Work "), designRect(2295, 720, 945, 360));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Last Date"), designRect(240, 1320, 975, 255));
    txtDPW = makeTextBox(this, "txtDPW", QStringLiteral("5"), designRect(1560, 1560, 975, 285));
    Label3 = makeLabel(this, "Label3", QStringLiteral("Days/Week"), designRect(1560, 1320, 1095, 255));
    cmdCompute = makeButton(this, "cmdCompute", tr("&Compute"), designRect(3240, 1380, 975, 495));
    // The captions overlap the tops of their fields by a pixel; the fields stay whole.
    Text1->raise();
    txtDPW->raise();
    setTabOrder(Command1, Text1);
    setTabOrder(Text1, txtDPW);
    setTabOrder(txtDPW, cmdCompute);

    const std::array lineColours{QColor(0, 0, 255), QColor(0, 128, 128)};
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        QLabel* line = label1_[i];
        line->setProperty("index", static_cast<int>(i));
        line->setFont(designFont(13.8));
        line->setAlignment(Qt::AlignCenter);
        paint(line, QPalette::Window, lineColours[i], QPalette::WindowText, Qt::white);
        setResultLine(static_cast<int>(i), line->text().toStdString());
    }
    for (QLabel* caption : {Label2, Label3})
        paint(caption, QPalette::Window, designGrey, QPalette::WindowText, Qt::black);
    Label2->setBuddy(Text1);
    Label3->setBuddy(txtDPW);
    Text1->setAccessibleName(Label2->text());
    txtDPW->setAccessibleName(Label3->text());

    connect(cmdCompute, &QPushButton::clicked, this, &zol::cmdCompute_Click);
    connect(Command1, &QPushButton::clicked, this, &zol::Command1_Click);
    Text1->installEventFilter(this);
    txtDPW->installEventFilter(this);
    Command1->setFocus();

    Form_Load();
}

void zol::Form_Load()
{
    const auto plan = startup::planStartup(argumentText_);
    if (plan.showUsage) {
        QString usage = QString::fromStdString(startup::usageMessage());
        usage.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // the message breaks its lines with CR alone
        platform_.showMessage(nullptr, {QString::fromUtf8(startup::usageTitle.data(),
                                                          static_cast<qsizetype>(startup::usageTitle.size())),
                                        usage, QMessageBox::NoIcon});
        endProgram();
        return;
    }
    if (plan.inputs) {
        Text1->setText(QString::fromStdString(plan.inputs->lastDate));
        txtDPW->setText(QString::fromStdString(plan.inputs->daysPerWeek));
    }
    cmdCompute_Click();
}

void zol::cmdCompute_Click()
{
    const auto outcome =
        daycount::computeLines(Text1->text().toStdString(), txtDPW->text().toStdString(), platform_.today());
    if (const auto* failure = std::get_if<daycount::ComputeFailure>(&outcome)) {
        platform_.showMessage(this, {windowTitle(), QString::fromStdString(failure->message), QMessageBox::Warning});
        return;
    }
    const auto& lines = std::get<daycount::ResultLines>(outcome);
    setResultLine(0, lines.dayCountLine);
    setResultLine(1, lines.workLine);
}

void zol::Command1_Click()
{
    endProgram();
}

void zol::Text1_KeyDown(std::int16_t& keycode, int /*shift*/)
{
    if (keycode == enterKeyCode)
        cmdCompute_Click();
}

void zol::txtDPW_KeyDown(std::int16_t& keycode, int /*shift*/)
{
    if (keycode == enterKeyCode)
        cmdCompute_Click();
}

void zol::Form_Resize()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen* onScreen = screen();
    if (onScreen == nullptr)
        return;
    move(window::centredTopLeft(onScreen->geometry(), frameGeometry().size()));
}

bool zol::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == txtDPW)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        std::int16_t keycode = keyCodeOf(key);
        if (watched == Text1)
            Text1_KeyDown(keycode, shiftStateOf(key));
        else
            txtDPW_KeyDown(keycode, shiftStateOf(key));
    }
    return QWidget::eventFilter(watched, event);  // the key still reaches the text box
}

void zol::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Resize();
}

void zol::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        Form_Resize();
}

void zol::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void zol::setResultLine(int index, const std::string& line)
{
    QLabel* label = Label1(index);
    label->setText(QString::fromStdString(line));
    // Sized to its text; the left and top edges stay where they are.
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

void zol::endProgram()
{
    ended_ = true;
    hide();
    QCoreApplication::exit(0);
}
