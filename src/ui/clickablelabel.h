// A label that reports a click (press and release of a mouse button over it).
#pragma once

#include <QLabel>

namespace zeka {

class ClickableLabel : public QLabel {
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
