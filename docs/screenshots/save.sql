-- The game that tour.playtest walks through: every world bought and well developed, every feature revealed.
CREATE TABLE store(key TEXT PRIMARY KEY, value);

INSERT INTO store VALUES
    ('Grade', 390), ('Teach_Index', 15), ('Map_Win_Close', 1), ('AUTO_CLOSE_KEY', 0), ('TIP_SABOTEUR', 0),
    ('Free_Bonus_Key', 1), ('HAS_CLICK_SKIN', 1), ('First_Get_Skin', 0),
    ('NUMBER_KEYCURRENT_NAME', '418'), ('UNITS_KEYCURRENT_NAME', 9), ('NUMBER_KEYSUPER_NAME', '640'),
    ('NUMBER_KEYMax_Exp', '90'), ('UNITS_KEYMax_Exp', 9), ('NUMBER_KEYCURRENT_EXP', '40'), ('UNITS_KEYCURRENT_EXP', 9);

WITH upgrades(name, level) AS (VALUES
    ('UnlockStationId', 1), ('Road', 3), ('BottomSpeedData', 6), ('BottomPriceData', 17), ('BottomCarData', 20),
    ('WaittingCapacity', 18), ('WaittingQueue', 12), ('WaittingCustomers', 20),
    ('RefitSpeed Up', 3), ('RefitBalloon Park', 3), ('RefitGrandstand', 4), ('RefitStreet Lights', 6))
INSERT INTO store SELECT name || world.value, level FROM upgrades, generate_series(0, 7) AS world;

INSERT INTO store SELECT 'New_Skin_Level_' || value, 1 + value % 4 FROM generate_series(0, 23);

WITH steps(name) AS (VALUES
    ('Car'), ('Upgrade'), ('Bottom'), ('FlyBonus'), ('Facilities'), ('Skin'), ('Bonus'), ('Refit'), ('World'), ('Boost'),
    ('Spin'), ('Order'), ('Manager'), ('Ultra'))
INSERT INTO store SELECT 'Teach_' || name, 1 FROM steps;
INSERT INTO store SELECT 'Teach_Cut_Down_' || value, 99.0 FROM generate_series(1, 14);
