/*
 * Asks an OK/Cancel question through a replaceable function held in one static; while that is
 * empty, the desktop's box is used instead.
 */
#include "lessons/kit/pytanie.h"

#include <utility>

#include "platform/komunikaty.h"

namespace narvoA {

namespace {

ZadawaniePytania& Zadawanie()
{
    static ZadawaniePytania f;
    return f;
}

}  // namespace

ZadawaniePytania UstawZadawaniePytania(ZadawaniePytania f)
{
    return std::exchange(Zadawanie(), std::move(f));
}

bool ZapytajOkAnuluj(const std::string& tekst)
{
    if (Zadawanie()) return Zadawanie()(tekst);
    return PokazPytanieOkAnuluj(tekst);
}

}  // namespace narvoA
