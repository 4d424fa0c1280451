#include "viewer/tool_buttons.h"

namespace ZORV {

QIcon xpm_icon(const char* const* picture, const char* const* large_picture) {
  QIcon icon{QPixmap(picture)};
  if (large_picture) icon.addPixmap(QPixmap(large_picture));
  return icon;
}

QToolButton* add_tool_button(QToolBar& toolbar, const QString& name, const QString& label,
                             const QIcon& icon) {
  auto* button = new QToolButton(&toolbar);
  button->setObjectName(name);
  button->setText(label);
  button->setToolTip(label);
  button->setIcon(icon);
  // As for the buttons that a toolbar makes itself.
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  toolbar.addWidget(button);
  return button;
}

}  // namespace ZORV
