/*
 * Builds the toolbar that switches between the mouse tools. The constructor gives the move tool
 * its list, attaches the four tools to the viewer and turns them off, and then makes the buttons.
 * Each button but the first is connected to one tool. The button group is exclusive by default, so
 * checking one button unchecks the one before and thereby turns its tool off.
 */
#include "demo/tools_toolbar.h"

#include <QMainWindow>
#include <functional>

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
  setFloatable(false);  // Afloat it could be closed, and nothing would bring it back.
  window->addToolBar(this);
  // Set before the tool is attached to the viewer, from where its events come.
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
  using ZORV::xpm_icon;
  // Makes a function that ties a button to the given tool. The tools are members of the toolbar,
  // so the reference stays valid after this returns.
  const auto switching = [](auto& tool) {
    return [&tool](QToolButton* button) { ZORV::connect_toggle(button, &tool); };
  };
  const struct {
    const char* name;
    const char* label;
    QIcon icon;
    // Empty for the first row: checking that button turns the other tools off and none on.
    std::function<void(QToolButton*)> connect_tool;
  } rows[button_count] = {
      {"deactivate layer", "Deactivate Layer", xpm_icon(pointer_small_xpm, pointer_large_xpm),
       nullptr},
      {"pointtool", "Input Point", xpm_icon(point_small_xpm, point_large_xpm),
       switching(point_input)},
      {"iso_rectangle", "Input Iso_rectangle", xpm_icon(rectangle_xpm),
       switching(iso_rectangle_input)},
      {"circle", "Input Circle", xpm_icon(circle_small_xpm, circle_large_xpm),
       switching(circle_input)},
      {"move/delete tool", "Move/Delete Point", xpm_icon(move_small_xpm, move_large_xpm),
       switching(move_delete_tool)},
  };
  tool_group.setObjectName("My_group");
  // The id in the group equals the row's index, so the order of the rows is also the order of the
  // buttons.
  for (int id = 0; id < button_count; ++id) {
    const auto& [name, label, icon, connect_tool] = rows[id];
    buttons[id] = ZORV::add_tool_button(*this, name, label, icon);
    buttons[id]->setCheckable(true);
    tool_group.addButton(buttons[id], id);
    if (connect_tool) connect_tool(buttons[id]);
  }
  // Row 1 is the point tool. The toggle comes after the connections, or the button would look
  // pressed while its tool stayed off.
  buttons[1]->toggle();
}
