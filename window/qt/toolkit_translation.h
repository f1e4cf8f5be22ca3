// The toolkit's own words, such as the text box's context menu ("Copy", "Select All"), in
// Bulgarian like every other text of the program, whatever the user's locale.
#pragma once

namespace kartini::window::qt {

// Installs the toolkit's Bulgarian translation into the running application; where it is not
// installed, the toolkit keeps its English words.
void LoadToolkitTranslation();

}  // namespace kartini::window::qt
