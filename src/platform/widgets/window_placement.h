// Window placement shared by the forms.
#pragma once

class QWidget;

namespace tv {

// Moves a top-level window so that it stands in the middle of its screen's available area.
void CentreOnScreen(QWidget& window);

}  // namespace tv
