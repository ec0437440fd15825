// Labels of the windows: PixelLabel draws its picture as pixel art, ClickableLabel also
// reports a click (press and release of a mouse button over it).
#pragma once

#include <QLabel>

namespace zeka {

// A label whose picture is enlarged by repeating pixels on a screen of scale 2 or 3 (or
// sampled from the nearest pixel at any other scale), where QLabel would smooth it.
// Text is drawn as QLabel draws it. Without a meta-object of its own: to Qt (accessibility
// above all, which looks a widget's class up by name, a level at a time, whenever a label
// gets its text) it is the QLabel it draws as.
class PixelLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class ClickableLabel : public PixelLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& objectName, const QString& text = {},
                            QWidget* parent = nullptr);

  signals:
    void Pressed(Qt::MouseButton button);
    void Clicked(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Qt::MouseButton pressed_ = Qt::NoButton;
};

}  // namespace zeka
