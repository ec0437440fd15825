// A picture surface: keeps the image drawn on it (a pixmap of its logical size) until it
// is drawn over, and reports mouse, key and focus events to whoever handles them.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace zeka {

class PictureSurface : public QWidget {
    Q_OBJECT
  public:
    PictureSurface(const QString& objectName, QSize size, QWidget* parent = nullptr);

    // Draws `picture` with its top left corner at (x, y), unscaled.
    void DrawPicture(int x, int y, const QPixmap& picture);
    // Draws many pictures with one painter (a painter per picture costs more than the
    // drawing) and asks for one repaint of the area drawn over when it ends.
    class Batch {
      public:
        explicit Batch(PictureSurface& surface) : surface_(surface), painter_(&surface.image_) {}
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void Draw(int x, int y, const QPixmap& picture);

      private:
        PictureSurface& surface_;
        QPainter painter_;
        QRect drawn_;
    };
    void Clear(const QColor& colour = Qt::white);
    // Repaints the surface at once.
    void RefreshNow();
    const QPixmap& Image() const { return image_; }

    QSize sizeHint() const override { return image_.size(); }

  signals:
    // Buttons as Qt reports them; coordinates in surface pixels.
    void MousePressed(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint position);
    void MouseMoved(Qt::MouseButtons buttons, QPoint position);
    void MouseReleased(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint position);
    void KeyPressed(QKeyEvent* event);
    void FocusGained();
    void FocusLost();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPixmap image_;
};

}  // namespace zeka
