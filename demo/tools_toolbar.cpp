#include "demo/tools_toolbar.h"

#include <QMainWindow>

#include "demo/icons/circle_large.xpm"
#include "demo/icons/circle_small.xpm"
#include "demo/icons/move_large.xpm"
#include "demo/icons/move_small.xpm"
#include "demo/icons/point_large.xpm"
#include "demo/icons/point_small.xpm"
#include "demo/icons/rectangle.xpm"
#include "viewer/icons/pointer_large.xpm"
#include "viewer/icons/pointer_small.xpm"
#include "viewer/tool_buttons.h"

Tools_toolbar::Tools_toolbar(ZORV::Qt_widget* viewer, QMainWindow* window,
                             std::vector<ZORV::Point>* points)
    : QToolBar(window), target_widget(viewer) {
  setObjectName("NT");
  window->addToolBar(this);
  move_delete_tool.points = points;
  add_layers();
  add_buttons();
}

void Tools_toolbar::add_layers() {
  // Each tool saves what the one before it has set, so this leaves the viewer with the cross
  // cursor and with strong focus even when no tool is on.
  ZORV::Qt_widget_layer* const tools[] = {&move_delete_tool, &point_input, &iso_rectangle_input,
                                          &circle_input};
  for (ZORV::Qt_widget_layer* tool : tools) target_widget->add_layer(tool);
  for (ZORV::Qt_widget_layer* tool : tools) tool->deactivate();
}

void Tools_toolbar::add_buttons() {
  const struct {
    const char* name;
    const char* label;
    const char* const* small_icon;
    const char* const* large_icon;
  } rows[] = {
      {"deactivate layer", "Deactivate Layer", pointer_small_xpm, pointer_large_xpm},
      {"pointtool", "Input Point", point_small_xpm, point_large_xpm},
      {"iso_rectangle", "Input Iso_rectangle", rectangle_xpm, rectangle_xpm},
      {"circle", "Input Circle", circle_small_xpm, circle_large_xpm},
      {"move/delete tool", "Move/Delete Point", move_small_xpm, move_large_xpm},
  };
  tool_group.setObjectName("My_group");
  for (int id = 0; const auto& [name, label, small_icon, large_icon] : rows) {
    QToolButton* button =
        ZORV::add_tool_button(*this, name, label, ZORV::xpm_icon(small_icon, large_icon));
    button->setCheckable(true);
    tool_group.addButton(button, id++);
  }

  const QList<QAbstractButton*> buttons = tool_group.buttons();
  ZORV::connect_toggle(buttons[1], &point_input);
  ZORV::connect_toggle(buttons[2], &iso_rectangle_input);
  ZORV::connect_toggle(buttons[3], &circle_input);
  ZORV::connect_toggle(buttons[4], &move_delete_tool);
  buttons[1]->toggle();
}
