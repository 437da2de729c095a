#pragma once

// STAND-IN: the benefits of VIP level 0.
namespace hf::VipStatic {

inline int BenefitInt(int /*n*/) { return 0; }
inline float BenefitFloat(int /*n*/) { return 1.f; }
inline int ConvertID(int /*effectType*/) { return 0; }

}  // namespace hf::VipStatic
