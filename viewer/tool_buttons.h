#pragma once

#include <QIcon>
#include <QToolBar>
#include <QToolButton>

namespace ZORV {

/// An icon from one XPM picture, or from a small and a large one.
QIcon xpm_icon(const char* const* picture, const char* const* large_picture = nullptr);

/// Appends a push button whose `label` is also its tool tip. The toolbar owns it.
QToolButton* add_tool_button(QToolBar& toolbar, const QString& name, const QString& label,
                             const QIcon& icon);

/// From now on, switching `button` switches `layer`.
template <class Layer>
void connect_toggle(QAbstractButton* button, Layer* layer) {
  QObject::connect(button, &QAbstractButton::toggled, layer,
                   [layer](bool on) { layer->stateChanged(on ? Qt::Checked : Qt::Unchecked); });
}

}  // namespace ZORV
