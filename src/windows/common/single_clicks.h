#pragma once

class QWidget;

namespace qx {

// Makes `widget` take a double-click as one click: the second press of a double-click, which widgets
// otherwise treat as a fresh press, is dropped. For buttons that open a page on each click.
void CountDoubleClickOnce(QWidget* widget);

}  // namespace qx
