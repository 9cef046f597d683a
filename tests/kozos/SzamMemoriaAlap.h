#ifndef RAC_TESTS_SZAM_MEMORIA_ALAP_H
#define RAC_TESTS_SZAM_MEMORIA_ALAP_H

// The numbers' memory (SzamMemoria.h) and the stops (Megallas.h) as a test
// of them starts and leaves them: no allocation to fail, no stop asked for,
// the default budget, the reserve in place and a line just begun.

#include "Megallas.h"
#include "SzamMemoria.h"

#include <gtest/gtest.h>

namespace teszt {

// A suite's fixture derives from it; a test calls alaphelyzet itself to
// start afresh within it.
class SzamMemoriaAlap : public ::testing::Test {
protected:
    void SetUp() override { alaphelyzet(); }
    void TearDown() override { alaphelyzet(); }

    static void alaphelyzet()
    {
        szammemoria::proba::HibaLegyen(0);
        for (const megallas::Ok ok : {megallas::Elfogyott, megallas::KeretFelett, megallas::Megszakitas}) {
            megallas::Kivesz(ok);
        }
        szammemoria::KeretLegyen(szammemoria::kAlapKeret);
        szammemoria::Telepit();  // the reserve again, where it was spent
        szammemoria::SorKezdete();
    }
};

}  // namespace teszt

#endif
