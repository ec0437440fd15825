#include "ui/extensioniconstyle.h"

#include "ui/deferredicon.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>
#include <utility>

namespace zeka {

namespace {

// The style's icon, asked for when first used.
class ExtensionIconEngine final : public DeferredIconEngine {
  public:
    ExtensionIconEngine(QPointer<const QProxyStyle> style, QStyle::StandardPixmap which,
                        std::optional<QStyleOption> option, QPointer<const QWidget> widget)
        : style_(std::move(style)),
          which_(which),
          option_(std::move(option)),
          widget_(std::move(widget)) {}

    QIconEngine* clone() const override {
        auto* copy = new ExtensionIconEngine(style_, which_, option_, widget_);
        copy->icon_ = icon_;
        copy->made_ = made_;
        return copy;
    }

  protected:
    QIcon& IconFor(QSize) override {
        if (!made_) {
            const QStyle* style = style_ ? style_->baseStyle() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
            made_ = true;
        }
        return icon_;
    }

  private:
    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;  // as the bar gave it
    QPointer<const QWidget> widget_;
    QIcon icon_;
    bool made_ = false;
};

}  // namespace

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // Qt's bars ask with no option (the menu bar) or a plain one (the toolbar), which is
    // kept as it is; an option of a derived kind could not be copied whole, and the icon
    // is then made at once.
    if ((icon == SP_ToolBarHorizontalExtensionButton ||
         icon == SP_ToolBarVerticalExtensionButton) &&
        (option == nullptr || option->type == QStyleOption::SO_Default)) {
        std::optional<QStyleOption> kept;
        if (option != nullptr)
            kept = *option;
        return QIcon(new ExtensionIconEngine(this, icon, std::move(kept), widget));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace zeka
