/*
 * Builds the export's modeless progress window and updates it from the export loop. Each
 * SetProgress call takes its text from ProgressLabel and its bar value from ProgressPercent, shows
 * the window on first use, and forces painting before control returns to the export.
 */
#include "export/dialogs/progresswindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "export/exportcommon.h"

namespace zeka {
namespace {
constexpr int kFullBar = 100;
}

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("html出力"));
    // Custom hints with only the title hint leave a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);

    auto* label1 = new QLabel(QStringLiteral("html出力実行中．．．"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, kFullBar);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(label1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(bar_);
    layout->addWidget(label2_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProgressWindow::SetProgress(int written, int total) {
    label2_->setText(QString::fromStdString(ProgressLabel(written, total)));
    bar_->setValue(ProgressPercent(written, total));
    if (!isVisible())
        show();
    label2_->repaint();
    bar_->repaint();
    // Delivers pending paint events but holds back clicks and keys, so nothing else starts while
    // the export runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zeka
