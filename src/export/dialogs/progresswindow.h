// Form12 "html出力": the progress window of the HTML export.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zeka {

// Modeless, without a close box: Label1 "html出力実行中．．．", ProgressBar1 (0..100) and
// Label2 with the count and the percentage ("5/ 10 ( 50%)"). The export shows it before
// it opens the output file and closes it when it ends, whatever the outcome.
class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows `written` of `total` problems, first showing the window itself if it is not on
    // the screen yet, and repaints at once: the export runs on the user-interface thread
    // and gives the event loop no other chance meanwhile.
    void SetProgress(int written, int total);

  protected:
    // The user cannot stop the export: Esc and the window manager's close do nothing.
    void reject() override {}

  private:
    QLabel* label2_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

}  // namespace zeka
