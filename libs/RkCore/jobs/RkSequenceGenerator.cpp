#include "RkSequenceGenerator.h"

int RkSequenceGenerator::myCurrentNumber = 0;

int RkSequenceGenerator::next()
{
    return ++myCurrentNumber;
}

void RkSequenceGenerator::setCurrent(int n)
{
    if (n > myCurrentNumber)
        myCurrentNumber = n;
}
