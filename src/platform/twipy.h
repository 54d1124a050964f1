#pragma once
// Window geometry is kept in twips, 1440 to the inch at the screen's logical
// resolution, so places and sizes read the same on every screen.
#include <QRect>

namespace narvoA {

constexpr double kTwipyNaCal = 1440.0;

// Twips per pixel of the primary screen (15 at 96 dots per inch).
double TwipyNaPiksel();
int TwipyNaPiksele(double twipy);
double PikseleNaTwipy(double piksele);
// A rectangle given in twips (left, top, width, height) in pixels.
QRect ProstokatZTwipow(double lewy, double gora, double szerokosc, double wysokosc);

// The size of the whole primary screen in twips.
double SzerokoscEkranu();
double WysokoscEkranu();

}  // namespace narvoA
