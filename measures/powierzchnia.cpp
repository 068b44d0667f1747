#include "powierzchnia.h"

namespace measures::powierzchnia {

Systems systems() { return {}; }

void Init(Panel& panel) { setCategoryCaption(panel, captionSuffix); }
void FromSystemChanged(Panel&) {}
void ToSystemChanged(Panel&) {}
void Calculate(Panel&) {}

} // namespace measures::powierzchnia
