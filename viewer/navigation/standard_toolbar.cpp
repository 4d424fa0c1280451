/*
 * Builds a toolbar that steers one widget: history steps, zooming, a choice of mouse mode and a
 * coordinates display. The history buttons talk directly to the history object, whose signals
 * enable and disable them. The mode buttons form an exclusive group, so checking one unchecks the
 * one before. All layers are created here as children of the toolbar and added to the widget as
 * standard layers.
 */
#include "viewer/navigation/standard_toolbar.h"

#include <QMainWindow>

#include "viewer/icons/back_large.xpm"
#include "viewer/icons/back_small.xpm"
#include "viewer/icons/coordinates.xpm"
#include "viewer/icons/focus.xpm"
#include "viewer/icons/forward_large.xpm"
#include "viewer/icons/forward_small.xpm"
#include "viewer/icons/open_hand.xpm"
#include "viewer/icons/pointer_large.xpm"
#include "viewer/icons/pointer_small.xpm"
#include "viewer/icons/zoom_in.xpm"
#include "viewer/icons/zoom_out.xpm"
#include "viewer/icons/zoom_rectangle.xpm"
#include "viewer/navigation/focus.h"
#include "viewer/navigation/hand_tool.h"
#include "viewer/navigation/history.h"
#include "viewer/navigation/mouse_coordinates.h"
#include "viewer/navigation/zoom_rectangle.h"
#include "viewer/tool_buttons.h"

namespace ZORV {

// The history is a child of the widget, not of the toolbar, so deleting the toolbar leaves it in
// place.
Qt_widget_standard_toolbar::Qt_widget_standard_toolbar(Qt_widget* widget, QMainWindow* window,
                                                       const char* name)
    : QToolBar("Qt_widget standard toolbar", window),
      target_widget(widget),
      view_history(new Qt_widget_history(widget, "standard history")) {
  setObjectName(name);
  setFloatable(false);  // Afloat it could be closed, and nothing would bring it back.
  if (window) window->addToolBar(this);
  add_history_buttons();
  addSeparator();
  add_zoom_buttons();
  addSeparator();
  add_modes();
  addSeparator();
  add_coordinates(window);
  // Comes last because it reports both steps as unavailable, which disables the history buttons
  // only once they are connected. It also drops any range saved during the set-up.
  clear_history();
}

void Qt_widget_standard_toolbar::back() { view_history->backward(); }
void Qt_widget_standard_toolbar::forward() { view_history->forward(); }
void Qt_widget_standard_toolbar::clear_history() { view_history->clear(); }
void Qt_widget_standard_toolbar::zoomin() { target_widget->scale_view(2.0); }
void Qt_widget_standard_toolbar::zoomout() { target_widget->scale_view(0.5); }

void Qt_widget_standard_toolbar::group_clicked(int id) {
  // A click on the mode that is already on switches it off. The first click on the pan tool stores
  // 3; the second finds 3 again and checks the no-layer button. As setChecked() does not emit
  // idClicked, this slot is not entered again.
  if (id == last_mode_id) no_layer_button->setChecked(true);
  // Asks the group instead of using `id`, since the line above may have moved the check to button
  // 0. A third click then turns the mode on again.
  last_mode_id = mode_group.checkedId();
}

void Qt_widget_standard_toolbar::add_history_buttons() {
  const auto add = [this](const char* name, const QIcon& icon, auto step, auto available) {
    QToolButton* button = add_tool_button(*this, name, name, icon);
    connect(button, &QToolButton::clicked, view_history, step);
    connect(view_history, available, button, &QToolButton::setEnabled);
  };
  add("History Back", xpm_icon(back_small_xpm, back_large_xpm), &Qt_widget_history::backward,
      &Qt_widget_history::backwardAvaillable);
  add("History Forward", xpm_icon(forward_small_xpm, forward_large_xpm),
      &Qt_widget_history::forward, &Qt_widget_history::forwardAvaillable);
}

void Qt_widget_standard_toolbar::add_zoom_buttons() {
  connect(add_tool_button(*this, "Zoom in", "Scaling factor X2", xpm_icon(zoom_in_xpm)),
          &QToolButton::clicked, this, &Qt_widget_standard_toolbar::zoomin);
  connect(add_tool_button(*this, "Zoom out", "Scaling factor 1/2", xpm_icon(zoom_out_xpm)),
          &QToolButton::clicked, this, &Qt_widget_standard_toolbar::zoomout);
}

void Qt_widget_standard_toolbar::add_modes() {
  Qt_widget_layer* focus = new Qt_widget_focus(this, "focuslayer");
  Qt_widget_layer* zoom = new Qt_widget_zoomrect(this, "zoomrectlayer");
  Qt_widget_layer* hand = new Qt_widget_handtool(this, "handtoollayer");
  // Each layer saves the cursor of the one before it, so this leaves the widget with a cross.
  for (Qt_widget_layer* layer : {focus, zoom, hand}) target_widget->add_standard_layer(layer);
  // Adding a layer activates it, so each is switched off again to start in no mode.
  for (Qt_widget_layer* layer : {focus, zoom, hand}) layer->deactivate();

  const struct {
    const char* name;
    const char* label;
    QIcon icon;
    Qt_widget_layer* layer;
  } modes[] = {
      {"nolayer", "Deactivate Standard Layer", xpm_icon(pointer_small_xpm, pointer_large_xpm),
       nullptr},
      {"focus on region", "Focus on region", xpm_icon(zoom_rectangle_xpm), zoom},
      {"focus", "Focus on point", xpm_icon(focus_xpm), focus},
      {"handtool", "Pan tool", xpm_icon(open_hand_xpm), hand},
  };
  mode_group.setObjectName("My_group");
  // The ids are the positions in the table, from 0 for no layer to 3 for the pan tool.
  for (int id = 0; const auto& [name, label, icon, layer] : modes) {
    QToolButton* button = add_tool_button(*this, name, label, icon);
    button->setCheckable(true);
    mode_group.addButton(button, id++);
    if (layer) {
      connect_toggle(button, layer);
    } else {
      no_layer_button = button;
    }
  }
  connect(&mode_group, &QButtonGroup::idClicked, this, &Qt_widget_standard_toolbar::group_clicked);
  no_layer_button->setChecked(true);
}

void Qt_widget_standard_toolbar::add_coordinates(QMainWindow* window) {
  QToolButton* button =
      add_tool_button(*this, "mouse", "Mouse Coordinates", xpm_icon(coordinates_xpm));
  button->setCheckable(true);
  // Checked before the toggle is connected, to match the layer, which is already active from being
  // added.
  button->setChecked(true);
  // Without a window there is no status bar to write to, so the button is left without a layer.
  if (!window) return;

  window->statusBar();  // Made now, or the first mouse move would change the window's layout.
  auto* layer = new Qt_widget_show_mouse_coordinates(window, this, "showcoordlayer");
  target_widget->add_standard_layer(layer);
  // This layer is on from the start, and with the flag set it would keep events from the ordinary
  // layers. Setting it after the layer is added makes this value the last word.
  layer->consumes_events = false;
  // Without tracking, Qt reports moves only while a button is held down.
  target_widget->setMouseTracking(true);
  connect_toggle(button, layer);
}

}  // namespace ZORV
