#include "game/ball/Ball.h"

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/tower/PlatformManager.h"

void Ball::PassPlatform() {
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) tower->HitPlatform(false);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, continuousCount);
    Messenger::Broadcast(ConstantVar::Messenger_ShowContinueTip, continuousCount);
    continuousCount += 1;
}
