#include "temperatura.h"

namespace measures::temperatura {

Systems systems() { return {}; }

void Init(Panel& panel) { setCategoryCaption(panel, captionSuffix); }
void Calculate(Panel&) {}

} // namespace measures::temperatura
