#pragma once

#include <cmath>

// One parameter of a node's table.
struct ParamSpec
{
    enum Kind
    {
        Double,
        Switch,        // int shown as a check box
        InputDomain    // int 1 to 4 shown as a slider
    };

    int index;
    const char* name;
    Kind kind;
    double value;
    int simple;        // shown in the simple editor
    int scatterfall;   // offered by the Scatterfall editors
    bool ranged;       // otherwise the type's default range
    double minimum;
    double maximum;
};

inline ParamSpec DoubleParam(int index, const char* name, double value, int simple, int scatterfall)
{
    return ParamSpec{index, name, ParamSpec::Double, value, simple, scatterfall, false, 0.0, 0.0};
}

inline ParamSpec RangedParam(int index, const char* name, double value, double minimum, double maximum,
                             int simple, int scatterfall)
{
    return ParamSpec{index, name, ParamSpec::Double, value, simple, scatterfall, true, minimum, maximum};
}

inline ParamSpec SwitchParam(int index, const char* name, int value, int simple)
{
    return ParamSpec{index, name, ParamSpec::Switch, static_cast<double>(value), simple, 0, false, 0.0, 0.0};
}

inline ParamSpec InputDomainParam(int index)
{
    return ParamSpec{index, "Input domain", ParamSpec::InputDomain, 3.0, 1, 0, false, 0.0, 0.0};
}

// "Lacunarity" is alike in every node: e - 0.5, from 1.1 to 1000.
inline ParamSpec LacunarityParam(int index)
{
    return RangedParam(index, "Lacunarity", std::exp(1.0) - 0.5, 1.1, 1000.0, 1, 0);
}
