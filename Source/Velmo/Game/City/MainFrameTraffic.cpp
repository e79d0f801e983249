// The map's traffic: cars, buses, a truck, two airplanes and the liner on their
// curves, and the palms along the beach.
#include "MainFrame.h"

void CMainFrame::LoadVehicles() {
    // The traffic's curve-following objects and the palms come with their classes.
}
