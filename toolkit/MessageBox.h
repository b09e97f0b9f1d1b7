// The blocking message box of a windowed program.
#pragma once

namespace tk {

// Makes a real message box, over the active window, the default of the
// message-box hook.
void installMessageBox();

} // namespace tk
