#pragma once

// Each of these gives a boss's body its behaviour, with the guns and further parts that it needs.
namespace hf {

struct BossBody;

void BuildLV4_W9_BOSSSHOOT(BossBody& body);
void BuildLV8_W10_BOSS(BossBody& body);
void BuildLV12_W10_BOSS(BossBody& body);
void BuildLV16_W10_BOSS(BossBody& body);
void BuildLV20_W10(BossBody& body);
void BuildLV24_W10_BOSS(BossBody& body);
void BuildPatternBoss(BossBody& body);

void BuildMiniBoss1(BossBody& body);
void BuildMiniBoss2(BossBody& body);
void BuildMiniBoss3(BossBody& body);
void BuildMiniBoss4(BossBody& body);
void BuildMiniBoss5(BossBody& body);
void BuildMiniBoss6(BossBody& body);
void BuildMiniBoss7(BossBody& body);
void BuildMiniBoss8(BossBody& body);
void BuildMiniBoss9(BossBody& body);
void BuildMiniBoss10(BossBody& body);
void BuildMiniBoss11(BossBody& body);
void BuildMiniBoss12(BossBody& body);
void BuildMiniBoss13(BossBody& body);
void BuildMiniBoss14(BossBody& body);

}  // namespace hf
