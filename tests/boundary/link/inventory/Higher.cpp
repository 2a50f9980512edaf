// Supplies the definition that LowerLayerFunction, in the tables layer, calls.
int FunctionOfAHigherLayer() { return 1; }
