#include "play/optionsdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/dialogframe.h"
#include "ui/pictures/pictures.h"

namespace zeka {

namespace {

constexpr int kSpeedMaximum = 100;
constexpr int kSpeedPageStep = 10;
constexpr int kScrollWidth = 200;

// A horizontal scroll bar that takes the focus (Tab or a click) and that the keyboard
// moves as the platform's scroll bars move: Left and Right by one, Page Up and Page Down
// by a page, Home and End to the ends. Qt's own turns Left and Right the other way round
// (its controls are inverted so that Page Up goes down, which suits a vertical bar).
class SpeedBar : public QScrollBar {
  public:
    SpeedBar() : QScrollBar(Qt::Horizontal) { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (event->key() == Qt::Key_Left) {
                triggerAction(SliderSingleStepSub);
                return;
            }
            if (event->key() == Qt::Key_Right) {
                triggerAction(SliderSingleStepAdd);
                return;
            }
        }
        QScrollBar::keyPressEvent(event);
    }
    // Scroll bars show no focus of their own: a frame in the highlight colour says where
    // the keys go.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A speed scroll bar with the label that shows its value.
QScrollBar* AddSpeedRow(QGridLayout* grid, int row, const QString& name, const QString& caption,
                        int value, bool enabled) {
    auto* title = new QLabel(caption);
    title->setObjectName(QStringLiteral("Label") + name + QStringLiteral("1"));
    auto* bar = new SpeedBar;
    bar->setObjectName(QStringLiteral("HScroll") + name);
    bar->setRange(0, kSpeedMaximum);
    bar->setPageStep(kSpeedPageStep);
    bar->setMinimumWidth(kScrollWidth);
    auto* number = new QLabel;
    number->setObjectName(QStringLiteral("Label") + name + QStringLiteral("2"));
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    QObject::connect(bar, &QScrollBar::valueChanged, number,
                     [number](int shown) { number->setText(QString::number(shown)); });
    bar->setValue(value);  // a stored value out of range is brought into range
    number->setText(QString::number(bar->value()));
    for (QWidget* widget : std::initializer_list<QWidget*>{title, bar, number}) {
        widget->setEnabled(enabled);
    }
    grid->addWidget(title, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(number, row, 2);
    return bar;
}

}  // namespace

OptionsDialog::OptionsDialog(GeneralSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    SetUpDialogWindow(*this, QStringLiteral("Form7"), QStringLiteral("ZEKオプション"));

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    hScrollSpeed_ = AddSpeedRow(grid, 0, QStringLiteral("Speed"),
                                QStringLiteral("ぬぺの落下スピード"), settings.HScrollSpeed, true);
    hScrollTrSpeed_ =
        AddSpeedRow(grid, 1, QStringLiteral("TrSpeed"), QStringLiteral("トレーススピード"),
                    settings.HScrollTrSpeed, false);
    outer->addLayout(grid);

    auto* frame = new QGroupBox(QStringLiteral("ぬぺ譜セーブ"));
    frame->setObjectName(QStringLiteral("FramePFSave"));
    auto* choices = new QVBoxLayout(frame);
    const std::array<QString, kRecordSaveChoices> captions{
        QStringLiteral("毎回する"), QStringLiteral("そのつど選択"), QStringLiteral("成功の時だけ"),
        QStringLiteral("しない")};
    for (int i = 0; i < kRecordSaveChoices; ++i) {
        auto* option = new QRadioButton(captions[static_cast<std::size_t>(i)]);
        option->setObjectName(ControlName(QStringLiteral("OptionPFSave"), i));
        // A stored choice outside 0..3 selects no button (and OK then keeps it).
        option->setChecked(settings.OptionPFSave == i);
        optionPFSave_[static_cast<std::size_t>(i)] = option;
        choices->addWidget(option);
    }
    frame->setEnabled(false);
    outer->addWidget(frame);

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(dialogButtons.Ok);
    buttons->addWidget(dialogButtons.Cancel);
    outer->addLayout(buttons);
    connect(dialogButtons.Ok, &QPushButton::clicked, this, &OptionsDialog::Confirm);
}

void OptionsDialog::Confirm() {
    for (int i = 0; i < kRecordSaveChoices; ++i) {
        if (optionPFSave_[static_cast<std::size_t>(i)]->isChecked()) {
            settings_.OptionPFSave = static_cast<std::int16_t>(i);
        }
    }
    settings_.HScrollSpeed = static_cast<std::int16_t>(hScrollSpeed_->value());
    settings_.HScrollTrSpeed = static_cast<std::int16_t>(hScrollTrSpeed_->value());
    accept();
}

}  // namespace zeka
