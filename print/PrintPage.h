// Printing the window PubObj names, with a one-line header.
#pragma once

namespace Mod_Pub_1 {

// Draws the header, hides the guide, the assist mark and the rules, prints
// the window and shows them again. In assist mode it waits 5 seconds instead
// of printing. A page that cannot be printed is offered as a PDF file.
void Print_Page();

} // namespace Mod_Pub_1
