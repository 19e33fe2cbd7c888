// The values that the remote document can set, under the names it uses, with their built-in defaults.
#pragma once

namespace lapfield {

/// Times and frequencies are in seconds.
struct JsonInfo {
    bool interstitials_levelup = true;
    bool interstitials_fly = true;
    bool interstitials_achieve = true;
    float interstitials_time = 120.0f;
    float more_game_frequency = 9999.0f;

    bool station_money_enabled = false;
    float station_money_frequency = 60.0f;
    float station_money_multiplier = 0.2f;

    float world_cost_multiplier = 0.1f;
    bool spin_enabled = true;
    bool new_refit_enable = false;

    bool super_manager_enable = false;
    float super_manager_free_time = 60.0f;
    float super_manager_time = 120.0f;
    float super_manager_cost = 100.0f;

    bool ultra_enable = false;
    float ultra_free_time = 60.0f;
    float ultra_time = 120.0f;
    float ultra_cost = 200.0f;
    bool sign_enable = false;

    bool saboteur_enable = false;
    float saboteur_frequency = 75.0f;
    float saboteur_level = 5.0f;
    float saboteur_movetime = 5.0f;
    float saboteur_countdown = 15.0f;
    float saboteur_slowspeed = 0.25f;
    float saboteur_slowtime = 90.0f;
    bool super_upgrade_enable = true;

    bool free_fly_enbale = true;
    float free_fly_probability = 0.5f;
    float free_fly_min_frequency = 35.0f;
    float free_fly_max_frequency = 45.0f;
    float free_fly_multiplier = 0.2f;

    bool order_enable = false;
    float order_cost_multiplier = 1.0f;
    float order_reward_multiplier = 1.0f;

    float AB_test_users = 0.0f; ///< The percentage of new players who join a test.
};

} // namespace lapfield
