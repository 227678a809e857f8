#pragma once
// The theme colour as a widget's own background.

class QWidget;

namespace lumeo {

void FillWithTheme(QWidget& widget);

}  // namespace lumeo
