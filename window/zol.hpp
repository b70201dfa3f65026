#pragma once
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// What the window needs from outside itself, so that tests can pin today and catch messages.
struct ZolPlatform {
    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    std::function<std::chrono::year_month_day()> today;
    std::function<void(QWidget* parent, const Message&)> showMessage;

    static ZolPlatform desktop();  // the local date and modal message boxes
};

// The program's only window: the last date and days per week in, the two result lines out.
// Loading it runs the start-up from the argument text.
class zol : public QWidget
{
    Q_OBJECT

public:
    explicit zol(std::string argumentText, ZolPlatform platform = ZolPlatform::desktop(), QWidget* parent = nullptr);

    // True once the program has been told to end (usage shown, or Exit clicked).
    [[nodiscard]] bool ended() const { return ended_; }

    [[nodiscard]] QLabel* Label1(int index) const { return label1_.at(static_cast<std::size_t>(index)); }

public slots:
    void Form_Load();
    void Form_Resize();
    void cmdCompute_Click();
    void Command1_Click();
    void Text1_KeyDown(std::int16_t& keycode, int shift);
    void txtDPW_KeyDown(std::int16_t& keycode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setResultLine(int index, const std::string& line);
    void endProgram();

    std::string argumentText_;
    ZolPlatform platform_;
    bool ended_ = false;

    QPushButton* Command1;
    std::array<QLabel*, 2> label1_;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* txtDPW;
    QLabel* Label3;
    QPushButton* cmdCompute;
};
