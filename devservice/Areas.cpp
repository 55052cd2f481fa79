#include "devservice/Areas.h"

#include "devservice/basics/Basics.h"
#include "devservice/frame/Control.h"

namespace devservice {

void addAreas(Service& service)
{
    addControl(service);
    addBasics(service);
}

} // namespace devservice
